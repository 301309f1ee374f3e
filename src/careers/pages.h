#pragma once

namespace oneroom {

// Brings the career screens up to date after works, offers, trends, abilities or the warehouse have changed. A closed
// screen catches up when it opens, so this costs nothing while time passes, and it may be called in any scene.
void RefreshCareerPages();

}  // namespace oneroom
