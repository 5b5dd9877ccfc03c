// Tests of the campaign's lookups and file.
