#pragma once

// The About dialog: logo, program name and version, and the legal notices. A frameless form
// that the user drags with the left button; either close button hides it for the next opening.

#include "widgets/WgPanel.h"

class CAboutFormView;
class QString;

namespace Ui {
class CAboutForm;
}

class CAboutForm : public WgForm
{
    Q_OBJECT

public:
    explicit CAboutForm(QWidget* poParent = nullptr);
    ~CAboutForm() override;

    // Colours: the black background, then the view's styles.
    void updateUiDisp();
    // strName: the program name to show.
    void updateUiText(const QString& strName);
    // Fades in while showing.
    void showForm();
    void configureWgConnections();
    void initUiDisp();

private slots:
    void onClose();

private:
    Ui::CAboutForm* m_poUi;
    CAboutFormView* m_poView;
};
