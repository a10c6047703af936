// A translation unit with app/app.h alone: preprocessed, its output must name no Asio header.
#include "app/app.h"
