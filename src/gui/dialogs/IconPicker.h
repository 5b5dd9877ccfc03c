#pragma once

#include <QDialog>

class QListWidget;

// "IconPicker": every icon of the program's icon list, captioned with its index.
class TIconPicker : public QDialog {
    Q_OBJECT
public:
    explicit TIconPicker(QWidget* owner = nullptr);
    QListWidget* ListView1() const { return FListView1; }

private:
    QListWidget* FListView1 = nullptr;
};

// Opens the icon picker at `index`; the selected position however the window closed, -1 for none.
int PickIcon(QWidget* owner, int index);
