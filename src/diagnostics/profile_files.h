#pragma once
// A recorded profile as files: speedscope's JSON format (one evented profile of the frame phases and
// one sampled profile of the Lua stacks, sharing one frame table), and the folded-stack text that
// flame-graph tools read ("frame;Update;GlobalUpdate;Tick (Game/Bootstrap.lua:3) 1250": a stack and
// its self time in microseconds; Lua time is filed under the phase it ran in, not counted twice).

#include <ostream>
#include <string>

#include "diagnostics/frame_profile.h"

namespace GF::Diagnostics {

void WriteSpeedscope(const ProfileData& data, const std::string& name, std::ostream& out);
void WriteFoldedStacks(const ProfileData& data, std::ostream& out);

// How a frame of the table reads in folded stacks and summaries: "name (file:line)" for a Lua function,
// "name [C]" for a native one, the bare name for a phase.
std::string FrameLabel(const ProfileFrame& frame);

}  // namespace GF::Diagnostics
