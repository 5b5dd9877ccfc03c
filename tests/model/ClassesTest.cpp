// Tests of the classes model.
