#pragma once
// The run's drawer: a window (--window) or snapshots (--snapshot); nothing for a headless run.

#include <memory>

#include "app/run_options.h"
#include "render/render_service.h"

namespace gfapp {

// Null when the run neither opens a window nor takes snapshots. Throws render::RenderError when the
// window cannot open, naming --snapshot.
std::unique_ptr<render::RenderService> OpenView(const RunOptions& options);

// "1280x720" as a width and a height, each 1..16384; false for anything else.
bool ParseWindowSize(const std::string& text, int& width, int& height);

}  // namespace gfapp
