#pragma once
// A hot update under `gfhost run` on a terminal draws a bar of its downloaded bytes.

namespace gfapp {

// Wraps the loading-percent seam (after the start-up wiring) so the bar sees what the scripts see.
// Nothing changes when standard error is not a terminal: the scripts' own progress lines stay the record.
void ShowUpdateProgressOnTerminal();

}  // namespace gfapp
