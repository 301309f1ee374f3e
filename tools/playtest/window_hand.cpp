/*
 * Drives the game through its real Qt Quick layouts. An element is looked up as the item bound to
 * its ElementModel, scrolled into view and touched, and the touch has to come back as the model's
 * used signal. Animation time moves only by hand: Look and Idle alternate between processing
 * events and advancing a virtual clock. What goes wrong while Qt has control, an exception from an
 * input or a warning from Qt, is stored and thrown by ThrowComplaints afterwards. MakeWindowHand
 * prepares the environment first, because building the hand also builds the application.
 */
#include "playtest/window_hand.h"

#include <QAbstractAnimation>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>
#include <atomic>
#include <exception>
#include <optional>
#include <utility>

#include "platform/numbers.h"
#include "platform/qt/element_model.h"
#include "platform/qt/window.h"
#include "playtest/machine.h"
#include "playtest/search.h"

namespace oneroom::playtest {
namespace {

// A limit, not a wait: incubateFor returns as soon as nothing is left to make.
constexpr int kEnoughForAllRowsMs = 60'000;
// Look passes 2 x 600 = 1200 ms of virtual time. The second step gives time to motion that began
// only after the first.
constexpr int kSettleSteps = 2;
constexpr int kSettleStepMs = 600;
// What passes between an input and the game's next frame on a window that keeps up.
constexpr int kFrameMs = 16;

// Outside the class because Qt's message handler is a plain function that gets no object passed to
// it.
std::string complaints;

void CollectComplaint(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  // A fatal message is printed at once, since Qt ends the program when the handler returns and
  // nobody could throw it later. Warnings and critical messages wait for ThrowComplaints.
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  } else if (!message.startsWith("QStandardPaths")) {
    complaints += "\n  " + message.toStdString();
  }
}

class VirtualAnimationClock : public QAnimationDriver {
 public:
  // While no animation runs, Qt moves the layouts' timers to the real clock. An endless one keeps them here.
  VirtualAnimationClock() {
    install();
    endless_.setStartValue(0);
    endless_.setEndValue(1);
    endless_.setLoopCount(-1);
    endless_.start();
    // Qt takes up a started animation only when events next run.
    QCoreApplication::processEvents();
  }

  void Advance(int milliseconds) {
    // The time must move before advance(), which makes the running animations read elapsed(). The
    // whole span passes in one jump, not frame by frame.
    elapsed_ += milliseconds;
    advance();
  }
  qint64 elapsed() const override { return elapsed_; }

 private:
  QVariantAnimation endless_;
  qint64 elapsed_ = 0;
};

// Searches depth first and returns the first match, a parent before its children. Unless
// hidden_too is set, a hidden item rules out everything below it.
QQuickItem* FindItem(QQuickItem* item, const std::function<bool(QQuickItem&)>& wanted, bool hidden_too = false) {
  if (!item->isVisible() && !hidden_too) return nullptr;
  if (wanted(*item)) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = FindItem(child, wanted, hidden_too)) return found;
  }
  return nullptr;
}

bool IsBoundTo(const QQuickItem& item, const QObject* model) {
  // An item without a model property gives null here, so a null model would match it if it were
  // not ruled out first.
  return model != nullptr && item.property("model").value<QObject*>() == model;
}

// Scrolls whatever holds the item until its centre is the centre of the view, as far as the view goes.
void ScrollTo(const QQuickItem& item) {
  for (QQuickItem* view = item.parentItem(); view != nullptr; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable")) continue;
    // Measured anew for each view on the way up, because scrolling an inner view has moved the
    // item within the outer ones.
    const QRectF box = item.mapRectToItem(view, item.boundingRect());
    if (view->boundingRect().contains(box)) continue;
    const auto scroll = [&](const char* position, const char* origin, const char* extent, double side, double by) {
      const double start = view->property(origin).toDouble();
      // Content smaller than the view would put the end before the start, which std::clamp does
      // not allow; max makes them equal. With origin 0, content 1000 and a view 400 high, the end
      // is 600: an item centred at 900 in an unscrolled view asks for 900 - 200 = 700 and gets
      // 600.
      const double end = start + std::max(0.0, view->property(extent).toDouble() - side);
      view->setProperty(position, std::clamp(view->property(position).toDouble() + by, start, end));
    };
    const QPointF offset = box.center() - view->boundingRect().center();
    scroll("contentX", "originX", "contentWidth", view->width(), offset.x());
    scroll("contentY", "originY", "contentHeight", view->height(), offset.y());
  }
}

class WindowHand final : public Hand, public Machine {
 public:
  explicit WindowHand(Resolution size)
      : Machine(size),
        window_(std::filesystem::path(ONEROOM_SOURCE_DIR) / "ui", [this](const auto& input) { RunInput(input); }) {
    window_.resize(size.width, size.height);
    window_.show();
    window_.requestActivate();
  }
  // held_incubator_ is declared after window_ and so is destroyed before it; the engine must have
  // its own controller back by then.
  ~WindowHand() override { LetMakingGo(); }

  // As on the desktop: full screen fills the screen, which has the size that the hand was made with.
  Resolution WindowResolution() const override { return {window_.width(), window_.height()}; }
  void SetResolution(Resolution resolution, bool full_screen) override { window_.RequestSize(resolution, full_screen); }
  void LeavingScene() override {
    // While this is set, RunInput refuses whatever the layouts send.
    leaving_ = true;
    window_.LeaveScene();
    leaving_ = false;
  }

  void Tap(ui::Element& element) override {
    const QQuickItem& area = TouchAreaOf(element);
    Touch(area, area.property("tapPoint").toPointF(), element);
  }

  void Hover(ui::Element& element) override {
    QTest::mouseMove(&window_, TapPointOf(element));
    pointer_rests_ = true;
  }

  void EnterValue(ui::Element& element, float value) override {
    const QQuickItem& area = TouchAreaOf(element);
    if (element.kind() == ui::Kind::kSlider) {
      // The value is a share of the width: on an area 200 wide, 0.25 touches at 50. The ends are
      // drawn in by one, so 0 touches at 1 and 1 at 199, still inside the area.
      Touch(area, {std::clamp(area.width() * value, 1.0, area.width() - 1), area.height() / 2}, element);
      return;
    }
    // This press only opens the choices, so it is not checked for reaching the element; the touch
    // on the option is. Look lets the options appear before they are searched for.
    Press(area, area.boundingRect().center());
    Look();
    const QQuickItem* option = FindItem(window_.contentItem(), [&](const QQuickItem& item) {
      return item.objectName() == "option" && item.property("index") == TruncateToInt(value);
    });
    if (option == nullptr) throw Failure(PathOf(element) + " does not offer that choice");
    ScrollTo(*option);
    Touch(*option, option->boundingRect().center(), element);
  }

  void EnterText(ui::Element& element, std::string_view text) override {
    const QQuickItem& area = TouchAreaOf(element);
    Press(area, area.boundingRect().center());
    QObject* field = window_.activeFocusItem();
    if (field == nullptr || !field->inherits("QQuickTextInput")) throw Failure(PathOf(element) + " takes no focus");
    QInputMethodEvent typing;
    const int cursor = field->property("cursorPosition").toInt();
    // Replaces the whole text, as the range is counted from the cursor: with 5 characters and the
    // cursor at 3, it starts at -3 and covers 5.
    typing.setCommitString(QString::fromStdString(std::string(text)), -cursor, field->property("length").toInt());
    QCoreApplication::sendEvent(field, &typing);
  }

  void RightClick() override { QTest::mouseClick(&window_, Qt::RightButton, {}, kCorner); }

  void Resize(Resolution size) override {
    window_.resize(size.width, size.height);
    ProcessEvents();
    if (window_.size() != QSize(size.width, size.height)) throw Failure("a window in full screen keeps its size");
  }

  void Quit(const std::function<void()>& end) override {
    window_.close();
    ProcessEvents();
    end();
    ProcessEvents();
    // The layouts are unloaded only after end() has run and its events are through. Complaints are
    // thrown last, so that those from the unloading count as well.
    window_.setSource({});
    ProcessEvents();
    ThrowComplaints();
  }

  void Look() override {
    window_.Present();
    for (int step = 0; step < kSettleSteps; ++step) {
      ProcessEvents();
      clock_.Advance(kSettleStepMs);
      window_.Present();  // a layout's timer may have passed on a hover
    }
    ProcessEvents();
    AwaitPictures();
    ThrowComplaints();
  }

  // Passes a single frame, without presenting the game's state anew or waiting for pictures as
  // Look does.
  void Idle() override {
    ProcessEvents();
    clock_.Advance(kFrameMs);
    ProcessEvents();
    ThrowComplaints();
  }

  // Pages, boxes and rows need no item of their own; a text, a picture or a control does.
  void ExpectDrawn(ui::Element& element) override {
    if (element.kind() == ui::Kind::kGroup) return;
    // The lookup is itself the check: ItemOf throws if no item is bound to the element.
    QQuickItem& item = ItemOf(element, false);
    if (element.kind() != ui::Kind::kInputField) return;
    const QQuickItem* field = FindItem(&item, [](const QQuickItem& part) { return part.inherits("QQuickTextInput"); });
    if (field == nullptr || field->property("text").toString().toStdString() != element.text()) {
      throw Failure(PathOf(element) + " shows another text than it holds");
    }
  }

  std::string PlaceOf(ui::Element& element) override {
    const QPoint point = TapPointOf(element);
    return std::to_string(point.x()) + " " + std::to_string(point.y());
  }

  void Shot(const std::filesystem::path& file) override {
    Look();
    if (!window_.grabWindow().save(QString::fromStdString(file))) throw Failure("cannot write " + file.string());
  }

  // The window's own incubator makes a slice on the real clock; while the making is held, one of ours stands in.
  void HoldMaking(int steps) override {
    // Only the first of several calls swaps the controllers. A second swap would store
    // held_incubator_ as the window's own, and LetMakingGo could not restore the real one.
    if (!held_steps_) {
      window_incubator_ = window_.engine()->incubationController();
      window_.engine()->setIncubationController(&held_incubator_);
    }
    held_steps_ = steps;
  }

  void LetMakingGo() override {
    // Does nothing unless the making is held, so the destructor may call it after a script already
    // has.
    if (!std::exchange(held_steps_, std::nullopt)) return;
    window_.engine()->setIncubationController(window_incubator_);
  }

  int BeingMade() override { return window_.engine()->incubationController()->incubatingObjectCount(); }

  std::string MadeOf(const ui::Element& screen) override {
    const auto loader_in = [](const QQuickItem& item) -> const QQuickItem* {
      for (const QQuickItem* part : item.childItems()) {
        if (part->inherits("QQuickLoader")) return part;
      }
      return nullptr;
    };
    // The host of a screen is the item that is bound to its model and has a loader as a direct
    // child. Hidden items are searched too, since a screen can be made without being shown.
    const qt::ElementModel* model = qt::ElementModel::Of(screen);
    const auto is_host = [&](const QQuickItem& item) { return IsBoundTo(item, model) && loader_in(item) != nullptr; };
    const QQuickItem* host = FindItem(window_.contentItem(), is_host, true);
    if (host == nullptr) throw Failure("the layouts have no place for " + PathOf(screen));
    constexpr int kReady = 1;    // QQuickLoader::Ready
    constexpr int kLoading = 2;  // QQuickLoader::Loading
    switch (loader_in(*host)->property("status").toInt()) {
      case kReady:
        return host->isVisible() ? "shown" : "made";
      case kLoading:
        return "being made";
      // A loader that is empty or has failed.
      default:
        return "absent";
    }
  }

  std::vector<const ui::Element*> RowsShown(const ui::Element& list) override {
    const qt::ElementModel* model = qt::ElementModel::Of(list);
    const auto is_view = [&](const QQuickItem& item) {
      return (item.inherits("QQuickItemView") || item.inherits("QQuickRepeater")) && IsBoundTo(item, model->rows());
    };
    // is_view reads model->rows(), so it may run only with a model.
    const QQuickItem* view = model != nullptr ? FindItem(window_.contentItem(), is_view, true) : nullptr;
    if (view == nullptr) throw Failure("the layouts do not show " + PathOf(list));
    const char* item_at = view->inherits("QQuickRepeater") ? "itemAt" : "itemAtIndex";
    // One place for each row the view counts, null where it has made no item. With five rows of
    // which the middle three are made, the first and last places stay null.
    std::vector<const ui::Element*> shown(view->property("count").toInt());
    for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
      QQuickItem* item = nullptr;
      QMetaObject::invokeMethod(const_cast<QQuickItem*>(view), item_at, Q_RETURN_ARG(QQuickItem*, item),
                                Q_ARG(int, index));
      if (item == nullptr) continue;
      const auto* row = qobject_cast<const qt::ElementModel*>(item->property("row").value<QObject*>());
      // An item whose element no longer exists is an error, unlike a row without an item, which is
      // merely out of sight.
      if (row == nullptr || row->element() == nullptr) {
        throw Failure(PathOf(list) + " shows a row that is gone in place " + std::to_string(index));
      }
      shown[index] = row->element();
    }
    return shown;
  }

 private:
  static constexpr QPoint kCorner{1, 1};

  // No exception may pass through Qt's event loop.
  void RunInput(const std::function<void()>& input) {
    try {
      if (leaving_) throw Failure("the layouts sent the game an input while their scene was being left");
      input();
    } catch (...) {
      // Kept until ThrowComplaints raises it; a later exception replaces an earlier one.
      thrown_ = std::current_exception();
    }
  }

  // Pictures that are drawn in the background arrive from another thread, on its own time.
  void AwaitPictures() {
    constexpr int kPatienceMs = 10'000;
    constexpr int kLoading = 2;  // QQuickImageBase::Loading
    const auto drawing = [](const QQuickItem& item) {
      return item.inherits("QQuickImageBase") && item.property("status").toInt() == kLoading;
    };
    QTimer wake;  // so that the wait ends even if no picture ever arrives
    // Fires every 10'000 / 100 = 100 ms. Without it WaitForMoreEvents could block for good and the
    // deadline would never be looked at.
    wake.start(kPatienceMs / 100);
    for (QDeadlineTimer end(kPatienceMs); FindItem(window_.contentItem(), drawing) != nullptr;) {
      if (end.hasExpired()) throw Failure("a picture is never drawn");
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ProcessEvents();
  }

  void ThrowComplaints() {
    // The game's own exception goes first, and the complaints then stay for the next call. Each is
    // cleared as it is thrown, so it is reported once.
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
    if (!complaints.empty()) throw Failure("the layouts complain:" + std::exchange(complaints, {}));
  }

  void MakeInBackground() {
    QQmlIncubationController& making = *window_.engine()->incubationController();
    if (!held_steps_) {
      making.incubateFor(kEnoughForAllRowsMs);
      return;
    }
    std::atomic<bool> one_step_only = false;
    // A flag that is already false stops incubateWhile after one step, so each turn uses up one
    // held step. The count lasts across calls: once it is 0, nothing more is made until HoldMaking
    // or LetMakingGo is called.
    for (; *held_steps_ > 0 && making.incubatingObjectCount() > 0; --*held_steps_) making.incubateWhile(&one_step_only);
  }

  // A frame is asked for outright, because the window's own timer runs on the real clock.
  void ProcessEvents() {
    QCoreApplication::processEvents();
    // Comes before the frame, so that what has just been made is drawn in it.
    MakeInBackground();
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &frame);
    // Outside a running event loop, processEvents leaves deleteLater objects alive, so they are
    // deleted here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // Lists make only the rows in sight, so the rows around an element come first, from the outermost in.
  void ScrollRowsTo(const ui::Element& element) {
    const ui::Element* list = element.parent();
    if (list == nullptr) return;
    // The outer list must come first: until it shows the row that holds the inner list, the inner
    // view may not exist.
    ScrollRowsTo(*list);
    const qt::ElementModel* model = qt::ElementModel::Of(*list);
    if (list->kind() != ui::Kind::kList || model == nullptr) return;
    QQuickItem* view = FindItem(window_.contentItem(), [&](const QQuickItem& item) {
      // Repeaters are left out, as they make all their rows and have nothing to position.
      return item.inherits("QQuickItemView") && IsBoundTo(item, model->rows());
    });
    if (view == nullptr) return;
    constexpr int kContain = 4;  // ListView.Contain
    const auto position = std::ranges::find(list->children(), &element) - list->children().begin();
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, static_cast<int>(position)),
                              Q_ARG(int, kContain));
    // Gives the view time to make the row's item before anyone looks for it.
    Look();
  }

  QQuickItem& ItemOf(const ui::Element& element, bool touch_area) {
    ScrollRowsTo(element);
    const qt::ElementModel* model = qt::ElementModel::Of(element);
    QQuickItem* found = FindItem(window_.contentItem(), [&](const QQuickItem& item) {
      // A touch needs the item named "touch". Otherwise any bound item will do, and a list also
      // counts as shown through the view that is bound to its rows.
      if (touch_area) return item.objectName() == "touch" && IsBoundTo(item, model);
      return IsBoundTo(item, model) || (model != nullptr && IsBoundTo(item, model->rows()));
    });
    if (found == nullptr) throw Failure("the layouts do not show " + PathOf(element));
    ScrollTo(*found);
    return *found;
  }

  QQuickItem& TouchAreaOf(const ui::Element& element) {
    // Ends an earlier hover before the next lookup, so that it cannot affect what follows. This
    // holds for PlaceOf too, which also comes through here.
    if (std::exchange(pointer_rests_, false)) QTest::mouseMove(&window_, kCorner);
    return ItemOf(element, true);
  }

  QPoint TapPointOf(const ui::Element& element) {
    const QQuickItem& area = TouchAreaOf(element);
    return area.mapToScene(area.property("tapPoint").toPointF()).toPoint();
  }

  void Press(const QQuickItem& item, QPointF point) {
    const QPoint place = item.mapToScene(point).toPoint();
    // The point is now in window coordinates: a window 800 wide takes x from 0 to 799.
    if (!QRect({}, window_.size()).contains(place)) throw Failure("the control is off the screen");
    // Each sequence is sent when its temporary dies at the end of the statement, so the press
    // arrives before the release.
    QTest::touchEvent(&window_, screen_).press(0, place);
    QTest::touchEvent(&window_, screen_).release(0, place);
  }

  // Presses there, and fails unless it is this element that hears of it.
  void Touch(const QQuickItem& item, QPointF point, const ui::Element& element) {
    bool heard = false;
    // Ends the connection when this method returns or throws, so that the lambda never outlives
    // heard.
    const QObject listener;
    QObject::connect(qt::ElementModel::Of(element), &qt::ElementModel::used, &listener, [&] { heard = true; });
    // Taken before the press, because what the touch sets off may remove the element.
    const std::string path = PathOf(element);
    Press(item, point);
    if (!heard) throw Obstructed("a touch on " + path + " does not get through to it");
  }

  // QGuiApplication keeps references to the count and the arguments, so both are members declared
  // ahead of it.
  int argument_count_ = 1;
  std::array<char*, 2> arguments_{const_cast<char*>("playtest"), nullptr};
  // Must stay ahead of the clock and the window: members are built in this order and destroyed in
  // reverse, and both need a living application.
  QGuiApplication application_{argument_count_, arguments_.data()};
  VirtualAnimationClock clock_;
  qt::Window window_;
  QPointingDevice* screen_ = QTest::createTouchDevice();
  bool pointer_rests_ = false;
  std::exception_ptr thrown_;
  bool leaving_ = false;
  // Empty means that the making runs freely; 0 means that it is held and stands still.
  std::optional<int> held_steps_;
  QQmlIncubationController held_incubator_;
  QQmlIncubationController* window_incubator_ = nullptr;
};

}  // namespace

std::unique_ptr<Hand> MakeWindowHand(Resolution size) {
  // The off-screen platform's one screen is as large as the window, as a window that fills a real one.
  static QTemporaryFile screen;
  if (!screen.open()) throw Failure("cannot describe the screen");
  screen.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                   .arg(size.width)
                   .arg(size.height)
                   .toUtf8());
  // The platform opens the file by its name, so text still in the buffer would be missing.
  screen.flush();
  // Both variables must be set before the hand is made, since its application chooses the platform
  // as it starts.
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.fileName()).toUtf8());
  qputenv("QT_QUICK_BACKEND", "software");
  // Installed before the hand, so that warnings from loading the layouts count as complaints too.
  qInstallMessageHandler(CollectComplaint);
  return std::make_unique<WindowHand>(size);
}

}  // namespace oneroom::playtest
