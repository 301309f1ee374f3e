#include "platform/qt/window.h"

#include <malloc.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QStyleHints>
#include <QThreadPool>
#include <QTimer>

#include "platform/qt/element_model.h"
#include "platform/resources.h"
#include "platform/ui/input.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Qt 6.4 hands every fill of a hundred spans, even one glyph's, to the thread pool and waits for it, which doubles the
// time of a frame drawn in software. It has no switch for that, but refrains on a thread that it takes for the pool's.
bool QThreadPool::contains(const QThread* /*thread*/) const { return true; }
#endif

namespace oneroom::qt {
namespace {

constexpr int kOldSceneGoneMs = 100;
// Once the window has drawn nothing for this long, the garbage of what it last did is collected. Left to itself, the
// engine collects whenever it runs short, and that is most often while a screen is being made.
constexpr int kQuietMs = 200;
// How long a size that the game asked for is awaited from the window system, at most: without a window manager, full
// screen may change nothing.
constexpr int kResizeAwaitedMs = 2000;

}  // namespace

Window::Window(std::filesystem::path layout_folder, InputRunner run_input)
    : layout_folder_(std::move(layout_folder)),
      bridge_([this, run_input = std::move(run_input)](const std::function<void()>& input) {
        run_input(input);
        answer_due_ = true;
      }) {
  // Qt 6.4 loses the second tap of a double tap. Screens that care for one time it themselves.
  QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
  engine()->setIncubationController(&incubator_);
  setResizeMode(SizeRootObjectToView);
  resize(1280, 720);
  setSource(QUrl::fromLocalFile(QString::fromStdString(layout_folder_ / "Main.qml")));
  if (rootObject() == nullptr) throw ContentError("cannot load the layouts in " + layout_folder_.string());
  connect(this, &QQuickWindow::afterAnimating, this, [this] {
    bridge_.DeleteOrphans();
    if (rootObject() != nullptr) QMetaObject::invokeMethod(rootObject(), "announceLayout");
  });
  resize_awaited_.setSingleShot(true);
  resize_awaited_.setInterval(kResizeAwaitedMs);
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMs);
  quiet_.callOnTimeout(this, &Window::ReturnMemory);
  // Queued: the swap may be reported by the render thread, and the new size belongs after the frame, not inside it.
  connect(
      this, &QQuickWindow::frameSwapped, this,
      [this] {
        quiet_.start();
        reach_.AfterFrame();
        ApplyRequestedSize();
      },
      Qt::QueuedConnection);
}

// The layouts go before the models that they are bound to.
Window::~Window() { setSource({}); }

void Window::Present() {
  if (Scene* scene = ActiveScene(); scene != nullptr && scene != shown_scene_.get()) {
    shown_scene_ = scene;
    QMetaObject::invokeMethod(rootObject(), "showScene", Q_ARG(QVariant, LayoutOf(scene->name())),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(&bridge_.ModelOf(*scene))));
    QTimer::singleShot(kOldSceneGoneMs, this, &Window::ReturnMemory);
  }
  bridge_.Refresh();
  answer_due_ = false;
  // The size follows the first frame that shows what the game did before asking for it.
  if (requested_size_ && !std::exchange(size_due_, true)) update();
}

// At once, not later as a loader would: until they go, the layouts may still make rows of the scene's lists in the
// background, and they would ask for rows that are gone. What they send as they go, from the moment the loader lets go
// of them, is not the player's: a control under the pointer says that the pointer has left it.
void Window::LeaveScene() {
  if (shown_scene_.get() == nullptr || rootObject() == nullptr) return;
  shown_scene_ = nullptr;
  bridge_.HoldInput(true);
  QVariant left;
  QMetaObject::invokeMethod(rootObject(), "leaveScene", Q_RETURN_ARG(QVariant, left));
  delete left.value<QObject*>();
  bridge_.HoldInput(false);
}

bool Window::PrepareScene(std::string_view name) {
  std::unique_ptr<QQmlComponent>& component = prepared_[std::string(name)];
  if (!component) component = std::make_unique<QQmlComponent>(engine(), LayoutOf(name), QQmlComponent::Asynchronous);
  return !component->isLoading();
}

bool Window::event(QEvent* event) {
  if (event->type() == QEvent::Resize) resize_awaited_.stop();
  if (event->isPointerEvent()) TrackPointer(*static_cast<QPointerEvent*>(event));
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    bridge_.Input(ui::RightClick);
  }
  return QQuickView::event(event);
}

void Window::RequestSize(Resolution size, bool full_screen) {
  requested_size_.emplace(size, full_screen);
  size_due_ = false;
}

void Window::ApplyRequestedSize() {
  if (!requested_size_ || !size_due_) return;
  const auto [size, full_screen] = *std::exchange(requested_size_, std::nullopt);
  if ((full_screen ? screen()->geometry().size() : QSize(size.width, size.height) / devicePixelRatio()) !=
      this->size()) {
    resize_awaited_.start();
  }
  if (full_screen) {
    showFullScreen();
    return;
  }
  showNormal();
  resize(QSize(size.width, size.height) / devicePixelRatio());
}

QUrl Window::LayoutOf(std::string_view scene) const {
  return QUrl::fromLocalFile(QString::fromStdString(layout_folder_ / "app" / (std::string(scene) + "Scene.qml")));
}

// Left to themselves, the engine and the allocator keep most of a scene that is over.
void Window::ReturnMemory() {
  engine()->collectGarbage();
  malloc_trim(0);
}

void Window::TrackPointer(const QPointerEvent& event) {
  if (rootObject() != nullptr && event.pointCount() > 0) {
    rootObject()->setProperty("pointer", event.points().front().scenePosition());
  }
}

}  // namespace oneroom::qt
