#pragma once

#include <memory>

#include "platform/prompt.h"

class CVORN_WINView;
class DocumentSession;

// The document and view of a new document window, with every part of
// the program that the view carries.
std::shared_ptr<DocumentSession> make_document(platform::Prompt& prompt);
std::unique_ptr<CVORN_WINView> make_view(DocumentSession& document, platform::Prompt& prompt);
