#include "framework/resource/ScratchPad.h"
