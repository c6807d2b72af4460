// The process entry: the toolkit's own, creating the one QuorlanApp.
#include "app/QuorlanApp.h"

wxIMPLEMENT_APP(QuorlanApp);
