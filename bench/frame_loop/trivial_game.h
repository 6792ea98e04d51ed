#pragma once

// Prints the frame of a trivial game (one GlobalUpdate that counts) in `gfhost run --unlimited` against
// the same in LÖVE's headless loop, or says why LÖVE is skipped.
void PrintTrivialGameFrames();
