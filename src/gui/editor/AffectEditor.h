#pragma once

#include <QDialog>
#include <QString>

class TAffected;
class TBaseClass;

// "Effects Editor - Vessmark 3e": what a rules object grants a character and what it requires.
// Opened modally; it stores into the object as it closes (there is no cancel).
class TAffectEditor : public QDialog {
    Q_OBJECT
public:
    // Any affecting object (class level, race, skill, feat, spell, item, a domain's bonus record, or a
    // requirement set), with the caller's caption.
    static void Edit(QWidget* owner, TAffected& object, const QString& caption);
    // A class's own record: only the Feats, Languages, Weapons and Specials pages, opened on Feats.
    static void EditRestricted(QWidget* owner, TAffected& object, const QString& caption);
    // Level `level` (1 to 20) of a class, opened on its "Class Abilities" page.
    static void EditClassLevel(QWidget* owner, TBaseClass& baseClass, int level);

    explicit TAffectEditor(QWidget* owner = nullptr);
};
