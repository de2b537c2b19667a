#include "operations/operations_session.h"

#include <memory>

OperationsSession operations;

// In place: the struct holds several whole-memory dumps, too much for a
// temporary on the stack.
void resetOperationsSession() {
  std::destroy_at(&operations);
  std::construct_at(&operations);
}
