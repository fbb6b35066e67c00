// The panel-model picker (TypeCentral): chooses the model of a new installation. Its close box
// does nothing; it closes only through its buttons.
#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

namespace velmora::gui::catalogue {

// Shown through its translation (context "CatalogueWindow").
inline constexpr char kSelectModel[] =
    QT_TRANSLATE_NOOP("CatalogueWindow", "Selezionare tipo centrale");

class ModelPicker : public QWidget {
  Q_OBJECT
public:
  explicit ModelPicker(QWidget* parent = nullptr);

  // The selected entry: 1..7 a model, 0 the empty entry, -1 nothing selected.
  int selectedModel() const;
  void setSelectedModel(int model);
  void clearSelection();
  void centreOn(QWidget* window);

  QListWidget* list() const { return list_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

signals:
  void okClicked();
  void cancelClicked();

protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QListWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

} // namespace velmora::gui::catalogue
