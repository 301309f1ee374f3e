#pragma once

#include <deque>

#include "core/records/enums.h"
#include "platform/controller.h"
#include "platform/frame.h"
#include "platform/ui/controls.h"

namespace oneroom {

// The cards along the top of the game screen. The clock may ask for a refresh thousands of times in a frame,
// so each one only takes a note, and the texts are written once, when the frame ends.
class GameTextManager : public Controller<GameTextManager> {
 public:
  GameTextManager();
  void Start() override;

  void ZuoShangUpdate() { needs_.Request(); }
  void TiShengShuXingUpdate() { attributes_.Request(); }
  void BigTimeUpdate() { date_.Request(); }
  void SmallTimeUpdate() { clock_.Request(); }
  void DianFeiUpdate() { bills_.Request(); }
  void ShuiFeiUpdate() { bills_.Request(); }
  void FangZuUpdate() { bills_.Request(); }
  void XianJinUpdate() { cash_.Request(); }

  // The clock is green while an action runs.
  void ShowClockRunning(bool running) { ShiFenText.SetTone(running ? "good" : ""); }

 private:
  // A labelled number: for "XianJin", the elements XianJinLabel and XianJinText.
  struct Reading {
    Reading(ui::Element* parent, const std::string& name, std::string_view label, std::string_view suffix = "Text");

    ui::Text Label;
    ui::Text Value;
  };

  struct Gauge : Reading {
    Gauge(ui::Element* parent, const std::string& name, std::string_view label);

    ui::Image Tiao;
  };

  void WriteNeeds();
  void WriteAttributes();
  void WriteDate();
  void WriteClock();
  void WriteBills();
  void WriteCash();

  std::deque<Gauge> need_gauges_;
  std::deque<Reading> attribute_readings_;
  ui::Text NianYueRiText{this, "NianYueRiText"};
  ui::Image JiJieTuBiaoImg{this, "JiJieTuBiaoImg"};
  ui::Text ShiFenText{this, "ShiFenText"};
  Reading DianFei, ShuiFei, WangFei, FangZu, XianJin;  // electricity, water, broadband, rent, cash

  Deferred needs_{[this] { WriteNeeds(); }};
  Deferred attributes_{[this] { WriteAttributes(); }};
  Deferred date_{[this] { WriteDate(); }};
  Deferred clock_{[this] { WriteClock(); }};
  Deferred bills_{[this] { WriteBills(); }};
  Deferred cash_{[this] { WriteCash(); }};
};

}  // namespace oneroom
