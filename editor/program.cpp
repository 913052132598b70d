#include "editor/program.h"

namespace editor {

Program::Program() : form1_(std::make_unique<TForm1>(model_)) {}

Program::~Program() = default;

}  // namespace editor
