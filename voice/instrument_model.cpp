#include "voice/instrument_model.h"

namespace {
const InstrumentModel* chosenModel = &d10Model;
}

const InstrumentModel& currentModel() { return *chosenModel; }

void chooseModel(const InstrumentModel& model) { chosenModel = &model; }
