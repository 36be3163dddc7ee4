#pragma once
// The fakes behind the core's interfaces, all at once.

#include "fake_parameters.hpp"
#include "recording_fields.hpp"
#include "recording_messages.hpp"
