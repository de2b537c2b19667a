#include "voice/instrument_model.h"

namespace {
const InstrumentModel* chosenModel = &instrumentModels[0];
}

const InstrumentModel* modelNamed(std::string_view name) {
  for (const InstrumentModel& model : instrumentModels)
    if (name == model.shownName) return &model;
  return nullptr;
}

const InstrumentModel& currentModel() { return *chosenModel; }

void chooseModel(const InstrumentModel& model) { chosenModel = &model; }

bool chooseModelNamed(std::string_view name) {
  const InstrumentModel* model = modelNamed(name);
  if (model) chooseModel(*model);
  return model != nullptr;
}
