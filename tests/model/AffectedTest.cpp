// Tests of the affected model.
