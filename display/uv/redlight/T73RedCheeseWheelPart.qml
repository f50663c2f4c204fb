import QtQuick 2.15

// One of the six programme segments, 296 by 183, its outer edge on top.
OutlineShape {
    width: 296
    height: 183
    svgPath: "M77.7,178.7c2.3,3.9,7.1,5.6,11.3,3.8,18.1-7.8,38-12,59-12s40.9,4.3,59,12c4.2,1.8,9,.2,11.3-3.8l76.3-132.2c2.6-4.5.9-10.2-3.7-12.5C247.9,12.5,199.3.4,148,.4S48.1,12.5,5.1,34c-4.6,2.3-6.3,8.1-3.7,12.5l76.3,132.2Z"
}
