#pragma once

// Everything needed to describe a type and register it.
#include "engine/core/CodecJson.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/TypeDescriber.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
