#pragma once
// Connects the asset layer to the start-up seams and to the layers below it that reach assets through
// seams: the bundle manager's cache removal and the bundle-mode script reads.

#include "shell/startup_seams.h"

namespace GF::Resource {

void ConnectAssets(StartupSeams& seams);

}  // namespace GF::Resource
