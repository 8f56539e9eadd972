#pragma once

// Everything needed to describe a type and register it.
#include "engine/core/object/Event.h"
#include "engine/core/reflection/CodecJson.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/TypeDescriber.h"
#include "engine/core/reflection/TypeInfo.h"
#include "engine/core/reflection/TypeRegistry.h"
