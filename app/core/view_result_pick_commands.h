#pragma once

// The result commands that enter a pick mode of a result family after
// their checks (数値記入, コンター記入, 平均設定, ...).

class CVORN_WINView;

void bind_result_pick_commands(CVORN_WINView& view);
