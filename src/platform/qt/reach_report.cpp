#include "platform/qt/reach_report.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

#include "platform/qt/element_model.h"
#include "platform/scene.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"

namespace oneroom::qt {
namespace {

// A frame that changes nothing else is reported this often, so that a reader can tell that the game still draws.
constexpr int kFrameNewsMs = 200;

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

}  // namespace

ReachReport::ReachReport(QQuickWindow& window)
    : window_(window), file_(qEnvironmentVariable("ONEROOM_REACH_FILE").toStdString()) {
  since_written_.start();
}

void ReachReport::AfterFrame() {
  if (file_.empty()) return;
  ++frames_;
  const ui::Screen* top = ui::Screen::Top();
  Walk walk{QRectF(QPointF(), window_.size()), {}};
  walk.Visit(*window_.contentItem(), walk.window);
  const QString text =
      QString("place %1/%2\nsize %3 %4\n")
          .arg(QString::fromUtf8(ActiveSceneName().data(), static_cast<qsizetype>(ActiveSceneName().size())))
          .arg(top != nullptr ? QString::fromStdString(top->name()) : QString())
          .arg(window_.width())
          .arg(window_.height()) +
      walk.lines.join('\n');
  if (text == written_ && since_written_.elapsed() < kFrameNewsMs) return;
  QSaveFile file(QString::fromStdString(file_.string()));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QString("frame %1\n%2\nend\n").arg(frames_).arg(text).toUtf8());
  if (file.commit()) {
    written_ = text;
    since_written_.restart();
  }
}

}  // namespace oneroom::qt
