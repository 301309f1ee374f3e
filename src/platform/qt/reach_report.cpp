#include "platform/qt/reach_report.h"

#include <QtCore/private/qabstractanimation_p.h>
#include <QtGui/private/qwindow_p.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickView>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

#include "platform/frame.h"
#include "platform/qt/element_model.h"
#include "platform/scene.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"

namespace oneroom::qt {
namespace {

// A frame that changes nothing else is reported this often, so that a reader can tell that the game still draws.
constexpr int kFrameNewsMs = 200;
// How soon the file is looked at again after an input, or while something is going on.
constexpr int kAgainMs = 50;
constexpr int kWaitingAgainMs = 500;

const char* KindWord(ui::Kind kind) {
  switch (kind) {
    case ui::Kind::kToggle:
      return "toggle";
    case ui::Kind::kSlider:
      return "slider";
    case ui::Kind::kDropDown:
      return "dropdown";
    case ui::Kind::kInputField:
      return "field";
    default:
      return "button";
  }
}

// "MainMenu/SettingController/SheZhiJieMian/DropDown"; a nameless row is its position.
QString PathOf(const ui::Element& element) {
  QString path = QString::fromStdString(element.name());
  const ui::Element* child = &element;
  for (const ui::Element* parent = element.parent(); parent != nullptr; child = parent, parent = parent->parent()) {
    if (child->name().empty()) {
      const auto& rows = parent->children();
      path = QString::number(std::ranges::find(rows, child) - rows.begin()) + path;
    }
    path = QString::fromStdString(parent->name()) + "/" + path;
  }
  return path;
}

struct Walk {
  QRectF window;
  QStringList lines;

  void Visit(const QQuickItem& item, QRectF visible) {
    if (!item.isVisible() || item.opacity() <= 0) return;
    const QRectF box = item.mapRectToScene(item.boundingRect());
    if (item.clip()) visible &= box;
    if (visible.isEmpty()) return;
    if (item.objectName() == QLatin1String("touch")) Touch(item, visible);
    if (item.inherits("QQuickFlickable")) Lines("scroll", box & visible, QString());
    for (const QQuickItem* child : item.childItems()) Visit(*child, visible);
  }

  void Touch(const QQuickItem& area, const QRectF& visible) {
    if (!area.isEnabled()) return;
    const QPointF point = area.mapToScene(area.property("tapPoint").toPointF());
    if (!visible.contains(point)) return;
    const QRectF box = area.mapRectToScene(area.boundingRect()) & visible;
    const auto* model = qobject_cast<ElementModel*>(area.property("model").value<QObject*>());
    if (model == nullptr) {
      // A drop-down's open list: its options have no element of their own.
      const QQuickItem* option = area.parentItem();
      if (option != nullptr && option->objectName() == QLatin1String("option")) {
        Lines("option", box, QString::number(option->property("index").toInt()), point);
      }
      return;
    }
    const ui::Element* element = model->element();
    if (element == nullptr || !ui::Reachable(*element)) return;
    Lines(KindWord(element->kind()), box, PathOf(*element), point);
  }

  void Lines(const char* kind, const QRectF& box, const QString& what, QPointF point = {}) {
    if (point.isNull()) point = box.center();
    lines << QString("%1 %2 %3 %4 %5 %6 %7")
                     .arg(kind)
                     .arg(qRound(point.x()))
                     .arg(qRound(point.y()))
                     .arg(qRound(box.width()))
                     .arg(qRound(box.height()))
                     .arg(qRound(box.x()))
                     .arg(qRound(box.y())) +
                 (what.isEmpty() ? QString() : " " + what);
  }
};

// What is going on that changes the picture by itself: empty once the window is still.
QStringList Busy(QQuickView& view, QStringList busy) {
  // Qt tells neither publicly. The layouts' animations are driven by this thread's timer, and a change to an item, its
  // layout among them, asks the window for a frame.
  if (QUnifiedTimer::instance()->runningAnimationCount() > 0) busy << "moving";
  if (QWindowPrivate::get(&view)->updateRequestPending) busy << "drawing";
  if (view.engine()->incubationController()->incubatingObjectCount() > 0) busy << "making";
  // The game has work due at once, such as the answer to an input that reached it, or later, by itself.
  if (const auto due = NextFrameDue()) busy << (*due <= Now() ? "working" : "waiting");
  return busy;
}

}  // namespace

ReachReport::ReachReport(QQuickView& view, std::function<QStringList()> window_busy)
    : view_(view),
      window_busy_(std::move(window_busy)),
      file_(qEnvironmentVariable("ONEROOM_REACH_FILE").toStdString()) {
  since_written_.start();
  again_.setSingleShot(true);
  again_.callOnTimeout([this] { Write(false); });
  if (!file_.empty()) QCoreApplication::instance()->installEventFilter(this);
}

void ReachReport::AfterFrame() {
  if (file_.empty()) return;
  ++frames_;
  Write(true);
}

void ReachReport::Count() {
  ++inputs_;
  again_.start(kAgainMs);
}

bool ReachReport::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
      if (watched == &view_) Count();
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (watched == &view_) {
        ++keys_;
        last_key_ = event->type() == QEvent::KeyRelease ? QKeySequence(static_cast<QKeyEvent*>(event)->key()).toString()
                                                        : QString();
        Count();
      }
      break;
    case QEvent::InputMethod:
      // Text that an input method commits goes to the focused item, not through the window.
      if (const auto* item = qobject_cast<QQuickItem*>(watched);
          item != nullptr && item->window() == &view_ &&
          !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty()) {
        Count();
      }
      break;
    default:
      break;
  }
  return false;
}

void ReachReport::Write(bool frame) {
  const ui::Screen* top = ui::Screen::Top();
  Walk walk{QRectF(QPointF(), view_.size()), {}};
  walk.Visit(*view_.contentItem(), walk.window);
  const QStringList busy = Busy(view_, window_busy_());
  const QString text =
      QString("inputs %1\nkeys %2 %3\n%4\nplace %5/%6\nsize %7 %8\n")
          .arg(inputs_)
          .arg(keys_)
          .arg(last_key_)
          .arg(busy.isEmpty() ? QString("still") : "busy " + busy.join(' '))
          .arg(QString::fromUtf8(ActiveSceneName().data(), static_cast<qsizetype>(ActiveSceneName().size())))
          .arg(top != nullptr ? QString::fromStdString(top->name()) : QString())
          .arg(view_.width())
          .arg(view_.height()) +
      walk.lines.join('\n');
  // What the game does later by itself is looked for less often: the walk through the items is not free.
  if (!busy.isEmpty()) again_.start(busy == QStringList{"waiting"} ? kWaitingAgainMs : kAgainMs);
  if (text == written_ && (!frame || since_written_.elapsed() < kFrameNewsMs)) return;
  QSaveFile file(QString::fromStdString(file_.string()));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QString("frame %1\n%2\nend\n").arg(frames_).arg(text).toUtf8());
  if (file.commit()) {
    written_ = text;
    since_written_.restart();
  }
}

}  // namespace oneroom::qt
