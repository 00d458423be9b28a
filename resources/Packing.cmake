# Packs the generators' output into the containers (being written).
