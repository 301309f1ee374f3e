#pragma once

#include <QQmlPropertyMap>
#include <QString>
#include <QStringList>

#include "platform/qt/row_model.h"
#include "platform/ui/element.h"

namespace oneroom::qt {

class Bridge;

// One element as QML sees it: its state as of the last frame, its children by name, and the player's input.
class ElementModel final : public QQmlPropertyMap, private ui::Observer {
  Q_OBJECT
  Q_PROPERTY(QString name MEMBER name_ CONSTANT)
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
  Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
  Q_PROPERTY(bool checked READ checked NOTIFY checkedChanged)
  Q_PROPERTY(bool hasTip READ hasTip NOTIFY hasTipChanged)
  Q_PROPERTY(int order READ order NOTIFY orderChanged)
  Q_PROPERTY(double value READ fill NOTIFY fillChanged)
  Q_PROPERTY(double alpha READ alpha NOTIFY alphaChanged)
  Q_PROPERTY(QString text READ text NOTIFY textChanged)
  Q_PROPERTY(QString richText READ richText NOTIFY textChanged)
  Q_PROPERTY(QString sprite READ sprite NOTIFY spriteChanged)
  Q_PROPERTY(QString tone READ tone NOTIFY toneChanged)
  Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
  Q_PROPERTY(QStringList options READ options NOTIFY optionsChanged)
  Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  ElementModel(Bridge& bridge, ui::Element& element);
  ~ElementModel() override;

  // Null if QML has never asked for the element.
  static ElementModel* Of(const ui::Element& element);

  // Null once the element is destroyed.
  ui::Element* element() const { return element_; }

  // Take over what changed in the element and tell QML: first a list's rows, then all else.
  void RefreshRows();
  void Refresh();

  bool shown() const { return state_.shown; }
  bool enabled() const { return state_.enabled; }
  bool checked() const { return state_.checked; }
  bool hasTip() const { return has_tip_; }
  int order() const { return state_.order; }
  double fill() const { return state_.value; }
  double alpha() const { return state_.alpha; }
  QString text() const;
  QString richText() const;
  QString sprite() const { return QString::fromStdString(state_.sprite); }
  QString tone() const { return QString::fromStdString(state_.tone); }
  QString placeholder() const { return QString::fromStdString(state_.placeholder); }
  QStringList options() const;
  QAbstractItemModel* rows() const { return rows_; }
  int rowCount() const { return count_; }

  Q_INVOKABLE void tap();
  Q_INVOKABLE void enter();
  Q_INVOKABLE void exit();
  Q_INVOKABLE void setValue(double value);
  Q_INVOKABLE void setText(const QString& text);

 signals:
  void shownChanged();
  void enabledChanged();
  void checkedChanged();
  void hasTipChanged();
  void orderChanged();
  void fillChanged();
  void alphaChanged();
  void textChanged();
  void spriteChanged();
  void toneChanged();
  void optionsChanged();
  void countChanged();
  void used();  // it was tapped or given a value

 private:
  void ElementChanged() override;
  void ElementDestroyed() override;
  void Send(const std::function<void(ui::Element&)>& input);

  Bridge& bridge_;
  ui::Element* element_;  // null once it is destroyed
  ui::Kind kind_;
  QString name_;
  ui::State state_;
  bool has_tip_;
  bool stale_ = false;
  int count_;
  RowModel* rows_ = nullptr;
};

}  // namespace oneroom::qt
