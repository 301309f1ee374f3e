#include "platform/qt/bridge.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>
#include <string>

#include "platform/qt/element_model.h"
#include "platform/ui/list.h"
#include "support/qt_process.h"

namespace oneroom::qt {
namespace {

std::string complaints;

void Collect(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) complaints += message.toStdString() + "\n";
}

// A page that makes its rows the moment it shows, as a loader or a list that waits to be seen does.
constexpr char kLayout[] = R"(
import QtQuick
Item {
    property var page
    property var list
    property string shown: loader.item ? loader.item.names : ""
    Loader {
        id: loader
        active: page.shown
        sourceComponent: Column {
            property string names: ""
            Repeater {
                model: list.rows
                Item {
                    required property var row
                    Component.onCompleted: parent.names += row.name
                }
            }
        }
    }
}
)";

TEST(Bridge, TellsTheListsRowsBeforeWhatMakesTheLayoutsBuildThem) {
  if (!QtStartsHere()) GTEST_SKIP() << "Qt needs a process of its own";
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argument_count = 1;
  char name[] = "bridge_test";
  char* arguments[] = {name, nullptr};
  const QGuiApplication application(argument_count, arguments);
  qInstallMessageHandler(Collect);

  ui::Group page(nullptr, "Page");
  page.SetShown(false);
  ui::List<ui::Row> list(nullptr, "List");
  list.Add("a");
  list.Add("b");
  Bridge bridge([](const std::function<void()>& input) { input(); });
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(kLayout, {});
  const std::unique_ptr<QObject> layout(
      component.createWithInitialProperties({{"page", QVariant::fromValue<QObject*>(&bridge.ModelOf(page))},
                                             {"list", QVariant::fromValue<QObject*>(&bridge.ModelOf(list))}}));
  ASSERT_NE(layout, nullptr) << component.errorString().toStdString();

  // In one frame the page shows first and then gets new rows; the old ones are gone by the frame's end.
  page.SetShown(true);
  list.Clear();
  list.Add("c");
  ui::DestroyRemovedRows();
  bridge.Refresh();
  EXPECT_EQ(layout->property("shown").toString().toStdString(), "c");
  EXPECT_EQ(complaints, "");
  qInstallMessageHandler(nullptr);
}

}  // namespace
}  // namespace oneroom::qt
