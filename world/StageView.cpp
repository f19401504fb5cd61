#include "world/StageView.h"

TStageView* stageView = nullptr;
