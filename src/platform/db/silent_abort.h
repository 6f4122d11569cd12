#pragma once

#include "platform/silent_abort.h"
