#pragma once

class FormRegistry;

// Registers the shell's own forms and, through one call each, those of the business folders.
void RegisterBuiltForms(FormRegistry& registry);
