#pragma once
// The document commits live in the shell, whose exit and print paths store through them too.
#include "shell/commits.h"
