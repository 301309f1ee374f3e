/*
 * Declares the form that collects the choices of a GamePlan; the type and element picks and the
 * four option lists are held as references, not as owned objects.
 */
#pragma once

#include <string>

#include "careers/frame/creation_form.h"
#include "careers/programming/works.h"

namespace oneroom {

// The form that starts a game project.
class BianChengChuangZuoController : public CreationForm {
 public:
  BianChengChuangZuoController();

 private:
  GamePlan Plan() const;
  std::string Preview() const override;
  bool Create() override;

  PickList& types_;
  PickList& elements_;
  OptionList& scale_;
  OptionList& art_;
  OptionList& music_;
  OptionList& charging_;
};

}  // namespace oneroom
