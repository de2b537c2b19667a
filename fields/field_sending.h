#pragma once
// A field's bytes of the working voice to the instrument: the field table
// names the byte, voice/tone_temporary_sending.h sends it.
#include "fields/field_tables.h"
#include "voice/link_result.h"

// value as the byte of a partial field of partial (0..3).
LinkResult sendPartialParameter(int value, int partial, PartialField field);
// The working voice's bytes of a common field: the ten bytes of the name, one
// byte otherwise; the name's bytes stop at the first fault.
LinkResult sendCommonParameter(CommonField field);
