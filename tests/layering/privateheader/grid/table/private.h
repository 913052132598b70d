// The state of a class whose parts live in this folder.
#pragma once
