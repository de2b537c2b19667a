/*
 * Holds a pointer to the row the editor runs on, which the lookups by name can change and the
 * texts here read. Names are compared whole and with case, so "d-10" finds no row and leaves the
 * choice alone.
 */
#include "voice/instrument_model.h"

namespace {
const InstrumentModel* chosenModel = &instrumentModels[0];
}

const InstrumentModel* modelNamed(std::string_view name) {
  for (const InstrumentModel& model : instrumentModels)
    if (name == model.shownName) return &model;
  return nullptr;
}

std::string modelNamesText() {
  std::string names;
  for (const InstrumentModel& model : instrumentModels) names += (names.empty() ? "" : ", ") + std::string(model.shownName);
  return names;
}

std::string titleWords(const char* words) {
  std::string title = words;
  for (std::size_t i = 0; i < title.size(); ++i)
    if ((i == 0 || title[i - 1] == ' ') && title[i] >= 'a' && title[i] <= 'z') title[i] = static_cast<char>(title[i] - 'a' + 'A');
  return title;
}

std::string toneMemoryTitle() { return titleWords(currentModel().areas[toneMemoryArea].name); }

const InstrumentModel& currentModel() { return *chosenModel; }

// Keeps the address and not a copy, so model must outlive its use, as the rows of instrumentModels
// do.
void chooseModel(const InstrumentModel& model) { chosenModel = &model; }

bool chooseModelNamed(std::string_view name) {
  const InstrumentModel* model = modelNamed(name);
  if (model) chooseModel(*model);
  return model != nullptr;
}
