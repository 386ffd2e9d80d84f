#pragma once

// The display half of the About dialog: puts the close button at the left of the title bar,
// styles every widget with the theme recipes and fills the texts that follow the language.

#include <QString>

#include "widgets/CStyledItemDelegate.h"

namespace Ui {
class CAboutForm;
}

class CAboutFormView
{
public:
    explicit CAboutFormView(Ui::CAboutForm* poUi);
    CAboutFormView(const CAboutFormView&) = delete;
    CAboutFormView& operator=(const CAboutFormView&) = delete;

    void initUiObjDisp();
    // Rearranges the title bar and makes the notices read-only.
    void configUiObj();
    void updateUiObjPalette();
    // strName: the program name shown beside the logo.
    void updateUiObjText(const QString& strName);

private:
    Ui::CAboutForm* m_poUi;
    CStyledItemDelegate m_oItemDelegate;
    QString m_strNoticeBase;
    QString m_strNoticeQt;
};
