#include "TranslationCatalogue.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(Translations);
}

namespace TranslationCatalogue {

void initResources()
{
    initTranslationResources();
}

} // namespace TranslationCatalogue
