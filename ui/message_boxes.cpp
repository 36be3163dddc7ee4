#include "message_boxes.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QString>

#include "qt_text.hpp"

namespace quorvane::ui {
namespace {

QString Caption() { return ToQString(kMessageCaption); }

class ModalBoxes : public MessageSink {
 public:
  void Notify(std::string_view text) override {
    QMessageBox box(QMessageBox::NoIcon, Caption(), ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
  }

  bool AskYesNo(std::string_view text, DefaultAnswer default_answer) override {
    QMessageBox box(QMessageBox::Question, Caption(), ToQString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(default_answer == DefaultAnswer::Yes ? QMessageBox::Yes
                                                              : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  }

  std::optional<std::string> PromptLine(std::string_view text) override {
    // Asked for as text and read by the caller: no locale-dependent parsing.
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(Caption());
    dialog.setLabelText(ToQString(text));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
  }
};

MessageSink* installed = nullptr;

}  // namespace

MessageSink& Messages() {
  static ModalBoxes modal_boxes;
  return installed ? *installed : modal_boxes;
}

void InstallMessages(MessageSink* sink) { installed = sink; }

}  // namespace quorvane::ui
