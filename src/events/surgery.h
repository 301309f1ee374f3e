#pragma once

// The operation of ZhaiNan's mother.
namespace oneroom {

// Sets its chance and the price of the medicines by how close she and her son are.
void Diagnose();

// Depends on nothing but the run's seed and the chance, so loading a save does not draw again.
bool SurgerySucceeds();

void RaiseSurgeryChance(float gain);

}  // namespace oneroom
