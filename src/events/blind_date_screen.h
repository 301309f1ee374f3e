#pragma once

#include <cstddef>

#include "core/panels/panel.h"
#include "platform/controller.h"
#include "platform/ui/list.h"

namespace oneroom {

// The online blind date (XiangQin), where ShenLv meets her three suitors.
class XiangQinController : public Controller<XiangQinController> {
 public:
  XiangQinController();

 private:
  class Candidate : public ui::Row {
   public:
    explicit Candidate(std::size_t suitor);

   private:
    void Befriend();
    void AnNiuUpdate();

    std::size_t suitor_;
    ui::Image Portrait;
    ui::Text MiaoShuText;           // the description
    ui::Button JiaWeiHaoYouButton;  // adds him as a friend
    ui::Text AddedText;
  };

  Panel XiangQinJieMian;
  ui::List<Candidate> Candidates{&XiangQinJieMian, "Candidates"};
};

}  // namespace oneroom
