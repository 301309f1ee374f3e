#include "platform/qt/bridge.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <memory>
#include <string>

#include "platform/qt/element_model.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"
#include "support/qt_process.h"

namespace oneroom::qt {
namespace {

std::string complaints;

void Collect(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) complaints += message.toStdString() + "\n";
}

// A layout of its own on the bridge, with nothing drawn. What it makes in the background waits for Make().
class BridgeTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!QtStartsHere()) GTEST_SKIP() << "Qt needs a process of its own";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QGuiApplication>(argument_count_, arguments_);
    qInstallMessageHandler(Collect);
    engine_ = std::make_unique<QQmlEngine>();
    engine_->setIncubationController(&making_);
  }
  ~BridgeTest() override {
    layout_.reset();
    engine_.reset();
    qInstallMessageHandler(nullptr);
  }

  // Its `names` property gathers the names of the rows that its delegates were made for.
  QObject& Layout(const char* qml, const QVariantMap& models) {
    QQmlComponent component(engine_.get());
    component.setData(qml, {});
    layout_.reset(component.createWithInitialProperties(models));
    if (layout_ == nullptr) throw std::runtime_error(component.errorString().toStdString());
    return *layout_;
  }
  QVariant Model(ui::Element& element) { return QVariant::fromValue<QObject*>(&bridge.ModelOf(element)); }
  void Make() { making_.incubateFor(60'000); }

  Bridge bridge{[](const std::function<void()>& input) { input(); }};

 private:
  int argument_count_ = 1;
  char name_[12] = "bridge_test";
  char* arguments_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
  QQmlIncubationController making_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QObject> layout_;
};

// A page that makes its rows the moment it shows, as a loader or a list that waits to be seen does.
TEST_F(BridgeTest, TellsTheListsRowsBeforeWhatMakesTheLayoutsBuildThem) {
  ui::Group page(nullptr, "Page");
  page.SetShown(false);
  ui::List<ui::Row> list(nullptr, "List");
  list.Add("a");
  list.Add("b");
  QObject& layout = Layout(R"(
import QtQuick
Item {
    property var page
    property var list
    property string names
    Loader {
        active: page.shown
        sourceComponent: Repeater {
            model: list.rows
            Item {
                required property var row
                Component.onCompleted: names += row.name
            }
        }
    }
})",
                           {{"page", Model(page)}, {"list", Model(list)}});

  // In one frame the page shows first and then gets new rows; the old ones are gone by the frame's end.
  page.SetShown(true);
  list.Clear();
  list.Add("c");
  ui::DestroyRemovedRows();
  bridge.Refresh();
  EXPECT_EQ(layout.property("names").toString().toStdString(), "c");
  EXPECT_EQ(complaints, "");
}

// A row that the layouts' answer to one change adds while the frame's changes are being told.
TEST_F(BridgeTest, KeepsWhatChangesWhileItTells) {
  ui::Group page(nullptr, "Page");
  page.SetShown(false);
  ui::List<ui::Row> list(nullptr, "List");
  ui::Button more(nullptr, "More", [&] { list.Add("b"); });
  QObject& layout = Layout(R"(
import QtQuick
Item {
    property var page
    property var list
    property var more
    property string names
    Connections {
        target: page
        function onShownChanged() { more.tap() }
    }
    Repeater {
        model: list.rows
        Item {
            required property var row
            Component.onCompleted: names += row.name
        }
    }
})",
                           {{"page", Model(page)}, {"list", Model(list)}, {"more", Model(more)}});

  page.SetShown(true);
  list.Add("a");
  bridge.Refresh();
  EXPECT_EQ(layout.property("names").toString().toStdString(), "ab");
  EXPECT_EQ(complaints, "");
}

// A row that holds a list of its own, which only the front row's layout shows.
struct Holder : ui::Row {
  explicit Holder(std::string name) : Row(std::move(name)) {}
  ui::List<ui::Row> inner{this, "Inner"};
};

// A row that moves to the front while its list loses a row that no layout has made yet: the front row's layout now
// shows that list, and finds its rows as they are.
TEST_F(BridgeTest, TellsInnerListsBeforeTheListsThatHoldThem) {
  ui::List<Holder> list(nullptr, "List");
  list.Add("a");
  Holder& b = list.Add("b");
  ui::Row& gone = b.inner.Add("x");
  QObject& layout = Layout(R"(
import QtQuick
Item {
    property var list
    property string names
    Repeater {
        model: list.rows
        Item {
            required property var row
            required property int index
            Repeater {
                model: index === 0 ? row.Inner.rows : null
                Item {
                    required property var row
                    Component.onCompleted: names += row.name
                }
            }
        }
    }
})",
                           {{"list", Model(list)}});

  list.MoveToFront(b);
  b.inner.Remove(gone);
  b.inner.Add("y");
  ui::DestroyRemovedRows();
  bridge.Refresh();
  EXPECT_EQ(layout.property("names").toString().toStdString(), "y");
  EXPECT_EQ(complaints, "");
}

// A list that goes with the row that holds it, while the layout that shows that row is still being made.
TEST_F(BridgeTest, AListThatIsGoneOffersNoRows) {
  auto list = std::make_unique<ui::List<ui::Row>>(nullptr, "List");
  list->Add("a");
  list->Add("b");
  QObject& layout = Layout(R"(
import QtQuick
Item {
    property var list
    property int count: loader.item ? loader.item.count : -1
    Loader {
        id: loader
        asynchronous: true
        sourceComponent: Repeater {
            model: list.rows
            Item {
                required property var row
                Component.onCompleted: row.name
            }
        }
    }
})",
                           {{"list", Model(*list)}});

  list.reset();
  bridge.Refresh();
  Make();
  EXPECT_EQ(layout.property("count").toInt(), 0);
  EXPECT_EQ(complaints, "");
}

}  // namespace
}  // namespace oneroom::qt
