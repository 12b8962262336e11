#pragma once

class CVorn_Inf;
class QPageLayout;

// The page of a document's drawing conditions: its paper size (Ａ０ to Ａ５,
// Ｂ１ to Ｂ５ of the Japanese series) and direction (0 landscape, 1
// portrait) on `layout`, keeping the layout's margins. A paper size outside
// the list leaves the size as it was.
void set_document_paper(QPageLayout& layout, const CVorn_Inf& conditions);
