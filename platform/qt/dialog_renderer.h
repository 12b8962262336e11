#pragma once

#include <QDialog>
#include <map>
#include <set>
#include <vector>

#include "platform/dialog_model.h"

class QWidget;

namespace platform {

// The one renderer of dialog models: builds the widgets from the model's
// fields and layout, forwards typing (when the focus leaves a field),
// clicks, selections, OK, Cancel and the close box to the model, and
// shows the fields again whenever the model changed them. Field ids
// kIdOk and kIdCancel are the standard buttons; fields of id 0 (plain
// labels) may be many, each with its own widget.
class DialogRenderer : public QDialog {
  Q_OBJECT

 public:
  DialogRenderer(DialogModel& model, QWidget* parent = nullptr);
  ~DialogRenderer() override;

  // The widget of a field.
  QWidget* widget(int id) const;
  // Shows every field as the model holds it now.
  void refresh();

 public slots:
  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* make_widget(const Field& field);
  // The widget of field number k of the model.
  QWidget* widget_at(std::size_t k) const { return k < field_widgets_.size() ? field_widgets_[k] : nullptr; }
  // A field's text handed to the model as typed and left (once it changed).
  void commit_text(int id);
  // Every edit's text in the model before OK: false when the model refused
  // one (it has said why).
  bool texts_taken();

  // While the model handles an event its messages may take the focus away.
  struct ModelCall {
    explicit ModelCall(DialogRenderer& r) : renderer(r) { ++renderer.model_calls_; }
    ~ModelCall() { --renderer.model_calls_; }
    ModelCall(const ModelCall&) = delete;
    ModelCall& operator=(const ModelCall&) = delete;
    DialogRenderer& renderer;
  };

  DialogModel& model_;
  std::map<int, QWidget*> widgets_;
  std::vector<QWidget*> field_widgets_;
  bool refreshing_ = false;
  int model_calls_ = 0;
  // Edits whose text changed since they were last left.
  std::set<int> edited_;
  // The field the focus left for the Cancel button (0: none): taken when
  // the focus goes on from Cancel, forgotten when Cancel closes.
  int left_for_cancel_ = 0;
};

}  // namespace platform
