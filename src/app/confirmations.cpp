#include "core/hooks.h"

namespace oneroom::hooks {

void RunConfirmed(QueRenIndex index) {
  switch (index) {
    case QueRenIndex::Wu:
      break;
    default:  // TODO(everyone): a case for each member, then remove this.
      break;
  }
}

}  // namespace oneroom::hooks
