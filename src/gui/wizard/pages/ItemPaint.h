#pragma once

class QRect;
class TDNDItem;
class TDNDListBox;
class TItemList;
class IWizard;

// Row annotations of the item lists on the shop and equipment pages, drawn on the list's canvas.

// The detail line at the bottom-left (weapon or armour summary) and "Finesse (Dex)" at the top-left.
void CharInventory2Paint(IWizard& wizard, TDNDListBox* sender, const QRect& rect, const TDNDItem& item);
// The price at the top-right, then the detail line.
void AvailableItemsPaint(IWizard& wizard, TDNDListBox* sender, const QRect& rect, const TDNDItem& item);
// The detail line, then the hand a kit's weapon is held in at the bottom-right (`kit` null for worn gear).
void CharEquippedWeaponsPaint(IWizard& wizard, TDNDListBox* sender, const QRect& rect, const TDNDItem& item,
                              const TItemList* kit);
