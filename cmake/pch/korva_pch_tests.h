// Precompiled once for the test programs and their support library: the widgets set plus
// GoogleTest and GoogleMock, which every test unit includes.
#pragma once

#include "korva_pch_widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
