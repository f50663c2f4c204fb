// The display's catalogue. The catalogues file a text of a designer form
// under the form's file name, "NameForm.ui"; qsTr inside a longer
// expression of such a form asks for "NameForm", without ".ui", and would
// find nothing. Such a look-up tries the form's name as well.
#pragma once

#include <QTranslator>

class FormTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};
