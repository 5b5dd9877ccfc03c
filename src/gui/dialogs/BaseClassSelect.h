#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

// "BaseClassSelect": which spellcasting class a prestige class improves.
class TBaseClassSelect : public QDialog {
    Q_OBJECT
public:
    // Runs the window modally over `names` (the core's code page), the first selected; the chosen
    // name on OK, nothing on cancel.
    static std::optional<std::string> Choose(QWidget* owner, const std::vector<std::string>& names);

    TBaseClassSelect(QWidget* owner, const std::vector<std::string>& names);
    std::optional<std::string> Selected() const;

private:
    QListWidget* FParameterList = nullptr;
};
