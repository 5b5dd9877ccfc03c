// Tests of the races model.
